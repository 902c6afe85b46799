local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('やれやれ、にぎやかな人だったね。でも、悪\nい人ではなさそうだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうなんです。ただ、ちょっと噂話が好きな\nだけで……。');","KWA();","EEN('label5');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
