local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s135_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('危ないから来たんだよ。知らない土地で、君\nを一人にできるかって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('一人で平気です。毎日通っている道なんです\nから。');","KWA();","EEN('label16');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
