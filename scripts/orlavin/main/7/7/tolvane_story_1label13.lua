local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_04aa_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('オルラヴィン。その鎧、少しも錆びておりま\nせんね。');","KWA();","NAM('タムリゼル');","MES('よく手入れを続けてきたものです。');","KWA();","EEN('label14');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
