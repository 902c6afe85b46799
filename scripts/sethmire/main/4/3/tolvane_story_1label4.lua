local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03ca_lg_m.png","chara/qk_03_f2_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('行ってくるね、$FIRSTNAME。夕飯は、僕を待た\nずに先に食べていて。');","KWA();","EEN('label5');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
