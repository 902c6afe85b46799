local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('期限まで、あと三日。昼休みに、榊さんに誘\nわれて近くのカフェに入った。');","KWA();","NAM('榊');","MES('ここのランチ、安くてうまいんだ。$LASTNAME\nさんも好きなのを頼んで。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。じゃあ、日替わりに\nします。');","KWA();","EEN('label2');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
