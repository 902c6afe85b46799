local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('今まで、一人でずいぶん悩んだんじゃないの\nかい？');","KWA();","NAM('榊');","MES('困ったことがあったら、何でも相談して。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも榊さん、どうしてこんな話を信じてくれ\nるんですか？');","KWA();","EEN('NULL');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
