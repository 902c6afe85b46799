local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何を今さら。初めから、そう言っておる。');","KWA();","NAM('カルヴォルン');","MES('それとも、俺が途中で寝るとでも思ったか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ち、違います。ただ、一人きりだと、心細く\nて……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誰かがいてくれるだけで、この部屋も少しだ\nけ違って見えるんです。');","KWA();","EEN('label14');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
