local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('実を申せば、今宵が初めてではないのです。\nこの数日、同じことが幾度か。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('幾度も……？\u3000どうして、言ってくれなかっ\nたんですか。');","KWA();","NAM('タムリゼル');","MES('揺らぎを探れと命じられた者が、揺らぎに足\nを取られているなど、口にできません。');","KWA();","EEN('label5');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
