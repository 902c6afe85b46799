local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、花は好きかい？\u3000どんな花が好き\nなのか、まだ聞いたことがなかったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('小さくて、かわいらしい花が好きです。祖母\nが庭で育てていたような。');","KWA();","EEN('label17');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
