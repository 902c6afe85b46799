local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s044_t1.jpg","chara/qk_d_woman_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('先輩社員');","MES('$LASTNAMEさん、よかったわね。たまには顔を\n見せに来てよ。');","KWA();","NAM('先輩社員');","MES('倉庫の棚、あなたのおかげで見やすくなった\nんだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。本当に、お世話になりました。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
