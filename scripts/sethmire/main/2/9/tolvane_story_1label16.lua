local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('この二日、誰にも言えずに一人で悩んでいた\nんだね。');","KWA();","NAM('榊');","MES('困ったことがあったら、何でも相談して。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも榊さん、どうしてそこまで信じてくれる\nんですか？');","KWA();","EEN('NULL');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
