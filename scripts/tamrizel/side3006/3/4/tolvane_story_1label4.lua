local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('今朝、髪を結いながら、確かめたのです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？');","KWA();","NAM('タムリゼル');","MES('あなたの髪には、この櫛が似合うと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。大事にします。');","KWA();","EEN('label5');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
