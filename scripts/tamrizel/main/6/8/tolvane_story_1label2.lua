local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_man2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('総務部長');","MES('ああ、来ていたか。ちょうどよかった。');","KWA();","NAM('総務部長');","MES('$LASTNAMEさん、これを。今朝、人事から回っ\nてきたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これは……？');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
