local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ああ、そうだ。家主さん、今夜は少し遅くな\nるかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('今日はなるべく早く帰るつもりですけど……\nどうしてですか？');","KWA();","NAM('オルラヴィン');","MES('いや、こっちの話さ。');","KWA();","EEN('label7');"] ]]
function story_1100040006()
	setupResource(a)
	startScript(b)
end
story_1100040006()
