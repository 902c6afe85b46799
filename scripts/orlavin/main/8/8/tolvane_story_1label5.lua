local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_02aa_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('大将の言うとおりだぜ。タムリゼル、そうだ\nろ？');","KWA();","NAM('セスマイア');","MES('お前の覚え書きに、誰と戻ったかまで書いて\nあったかよ？');","KWA();","EEN('label6');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
