local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg","chara/qk_d_eye_01d_f4.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('カルヴォルン');","MES('昨日と同じ揺らぎだ。それも、またお前のそ\nばで起きた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私のそばで……どうして……)');","KWA();","EEN('label7');"] ]]
function story_1100020016()
	setupResource(a)
	startScript(b)
end
story_1100020016()
