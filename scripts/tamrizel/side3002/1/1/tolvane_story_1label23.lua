local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('枕の端をつかみ、一気に引き抜く。あの方の\n頭が、ぽすんと敷布に落ちた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ひどい！\u3000枕まで取らなくてもいいじゃない\nですか！');","KWA();","EEN('label24');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
