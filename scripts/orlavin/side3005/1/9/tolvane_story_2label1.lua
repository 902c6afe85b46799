local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('Be my Valentine.');","KWA();","NAM('$OWNER');","NAR('耳慣れない言葉を、オルラヴィンさんはいた\nずらっぽく口にした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('オルラヴィン');","MES('君を密かに想う誰かから、ってことにしてお\nいて。');","KWA();","EEN('label2');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
