local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_01aa_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('家主は、己の道を己で選べる者だ。');","KWA();","NAM('カルヴォルン');","MES('貴様の臆病で、その道をふさぐな。');","KWA();","EEN('label11');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
