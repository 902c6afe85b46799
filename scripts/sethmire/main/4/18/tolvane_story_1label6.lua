local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('悪い。今は、そんな気分になれねえんだ。');","KWA();","NAM('セスマイア');","MES('君まで付き合わせちまって、すまねえな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ。こうなったら、最後の手段……！)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
