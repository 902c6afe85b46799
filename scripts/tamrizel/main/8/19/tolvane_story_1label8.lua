local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('馬がおりません。一緒に社へ入ったはずなの\nに……。');","KWA();","NAM('榊');","MES('揺らぎに置いていかれたのかもしれません。');","KWA();","EEN('label9');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
