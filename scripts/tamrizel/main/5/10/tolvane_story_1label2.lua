local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('先輩社員');","MES('$LASTNAMEさん、もう発注まで覚えたの？\u3000早\nいわねえ。');","KWA();","NAM('先輩社員');","MES('倉庫の棚も、$LASTNAMEさんが来てからすっか\nり見やすくなったのよ。');","KWA();","EEN('label3');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
