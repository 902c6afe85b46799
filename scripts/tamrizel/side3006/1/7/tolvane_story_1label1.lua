local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('お待たせしました。朝餉です。');","KWA();","NAM('$OWNER');","NAR('縁側に、お盆ごとお皿が運ばれてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ、おにぎりと卵焼き！');","KWA();","NAM('タムリゼル');","MES('今朝の飯は、一度でうまく炊けました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ、前は三回も失敗したんでしたっけ。');","KWA();","EEN('label2');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
