local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('なっ……！\u3000なんで、どこもかしこも旗だら\nけなんだよ！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('場所取りの目印に、旗を立てる人は多いんで\nす。');","KWA();","EEN('label16');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
