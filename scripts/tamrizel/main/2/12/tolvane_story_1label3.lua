local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('昨日は大変だったみたいだね。家のトラブル\nは、もう片づいた？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ええと、はい。一応は、なんとか……。');","KWA();","NAM('$OWNER');","NAR('本当は、まだトラブルの真っ最中なのだけれ\nど……。');","KWA();","EEN('label4');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
