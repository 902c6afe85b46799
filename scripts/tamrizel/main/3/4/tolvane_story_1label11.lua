local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_guard_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('警察官');","MES('この辺りで、馬に乗った二人組を見たという\n通報がありましてね。何か見ていませんか。');","KWA();","EEN('NULL');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
