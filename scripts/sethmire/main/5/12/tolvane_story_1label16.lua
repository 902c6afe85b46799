local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_05ea_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('ありがとう。……おっと、お客様だ。');","KWA();","NAM('榊');","MES('実は、海外からも何人かお招きしているんだ\nよ。');","KWA();","EEN('label17');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
