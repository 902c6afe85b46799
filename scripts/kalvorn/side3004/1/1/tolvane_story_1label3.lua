local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s150_t1.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('雑貨屋さんの棚には、色とりどりの器や小物\nがずらりと並んでいる。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、これは何だ。針金を束ねたような\n形をしておるが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('泡立て器です。卵や生クリームを、くるくる\n混ぜる道具ですね。');","KWA();","NAM('カルヴォルン');","MES('混ぜるだけなら、箸で足りよう。');","KWA();","EEN('label4');"] ]]
function story_3300400010001()
	setupResource(a)
	startScript(b)
end
story_3300400010001()
