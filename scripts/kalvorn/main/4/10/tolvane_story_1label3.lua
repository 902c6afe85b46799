local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('また、そのような顔をする。');","KWA();","NAM('カルヴォルン');","MES('戦の前に、ありもせぬ敵の影に怯えてどうす\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だって、見出しが勝手に変わる記事なんて出\nせません。');","KWA();","EEN('label4');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
