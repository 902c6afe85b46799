local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('窮屈で騒がしく、馬一頭まともに走らせられ\nぬ町だ。');","KWA();","NAM('カルヴォルン');","MES('だが夕刻になると、どの家にも灯がともる。\nあれだけは、俺の城下と変わらぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どの家にも、灯が……。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
