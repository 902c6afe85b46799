local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s002_t3.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、そろそろ刻限だ。中へ入るぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('カルヴォルン');","MES('今宵集まるのは、この世の政や商いを動かす\n者どもだ。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんの目が、獲物を前にした鷹\nのように光った。');","KWA();","NAM('カルヴォルン');","MES('ここで名を売れば、天下への道が開ける。');","KWA();","EEN('label10');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
