local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t3.jpg","chara/qk_d_04es_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('流し台のそばに、背の高い人影がひとつ、う\nなだれるように立っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰……？\u3000まさか、泥棒……！？)');","KWA();","NAM('$OWNER');","NAR('その足元で、割れたガラスのかけらが、窓か\nらの月明かりを弾いている。');","KWA();","EEN('label2');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
