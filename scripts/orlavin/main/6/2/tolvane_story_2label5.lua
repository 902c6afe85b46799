local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……これが、僕がずっと黙っていたこと。');","KWA();","NAM('オルラヴィン');","MES('聞いてくれて、ありがとう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ありがとうなんて、お別れの言葉みたい)');","KWA();","NAM('$OWNER');","NAR('何も言えずにうつむく私の隣で、');","KWA();","EEN('label6');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
