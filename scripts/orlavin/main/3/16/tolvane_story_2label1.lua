local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('約束だよ、$FIRSTNAMEさん。');","KWA();","NAM('オルラヴィン');","MES('一人で頑張りすぎないで。僕は、いつだって\n君の味方だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。ありがとうございます。');","KWA();","EEN('label2');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
