local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('さあ、聞かせてください。胸の内を。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、タムリゼルさん。私、本当は……。');","KWA();","NAM('$OWNER');","NAR('言いかけた時、背中にずしりと重いものがの\nしかかってきた。');","KWA();","EEN('label5');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
