local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03ab_sup.png","chara/qk_03_f10a_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('思い切って扉を開けると、鎧姿の男の人が、\n冷気と一緒に倒れ込んできた。');","KWA();","NAM('？？？');","MES('おっと……！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('きゃあっ！');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
