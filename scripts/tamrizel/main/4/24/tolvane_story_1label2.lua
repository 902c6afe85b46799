local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_d_horse_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('馬');","MES('ブルルッ……。');","KWA();","NAM('$OWNER');","NAR('鼻を鳴らした馬が、タムリゼルさんの姿を見\nて、甘えるようにすり寄ってきた。');","KWA();","EEN('label3');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
