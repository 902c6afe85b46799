local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f2a_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('浪人の頃から、ずっと肌身離さず持っていた\nものです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな大事なもの、受け取れません。');","KWA();","NAM('$OWNER');","NAR('返そうとした私の手を、タムリゼルさんは両\n手で包み込んだ。');","KWA();","NAM('タムリゼル');","MES('大事なものだから、あなたに持っていてほし\nいのです。');","KWA();","EEN('label8');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
