local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f9c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城にいた頃、私も何度となく、この馬の背に\n救われました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが、ですか？');","KWA();","NAM('タムリゼル');","MES('戦に敗れた夜も、殿に叱られた夜も。馬の背\nからは、景色が違って見えたものです。');","KWA();","NAM('$OWNER');","NAR('遠くを見るようなタムリゼルさんの横顔を、\n月明かりが白く照らしている。');","KWA();","EEN('label7');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
