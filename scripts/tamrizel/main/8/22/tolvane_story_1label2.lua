local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_03ea_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('カルヴォルン……いや、今日からは殿とお呼\nびしないといけないね。');","KWA();","NAM('オルラヴィン');","MES('国を継ぐ日が、本当に来るなんて。');","KWA();","EEN('label3');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
