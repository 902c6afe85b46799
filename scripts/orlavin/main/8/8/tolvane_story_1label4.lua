local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_03aa_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ぱしん、と乾いた音が廊下に響いた。');","KWA();","NAM('オルラヴィン');","MES('……痛いな。また扇かい、カルヴォルン。');","KWA();","EEN('label5');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
