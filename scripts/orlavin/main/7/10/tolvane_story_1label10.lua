local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct184.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('はい、今日のお弁当。');","KWA();","NAM('オルラヴィン');","MES('帰ってきたら、今日のことを全部聞かせて。');","KWA();","NAM('オルラヴィン');","MES('行ってらっしゃい。今日の君に、いいことが\nありますように。');","KWA();","EEN('label11');"] ]]
function story_1100070010()
	setupResource(a)
	startScript(b)
end
story_1100070010()
