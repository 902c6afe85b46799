local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('日曜日の午後。カラオケの店を出ると、外は\nまだ明るかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('三時間も歌いましたね。喉、大丈夫ですか？');","KWA();","EEN('label3');"] ]]
function story_3300400010002()
	setupResource(a)
	startScript(b)
end
story_3300400010002()
