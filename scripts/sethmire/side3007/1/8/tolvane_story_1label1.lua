local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('見てごらん。セスマイアってば、すっかり花\nびらに夢中だ。');","KWA();","NAM('$OWNER');","NAR('桜の周りをぐるぐる回るセスマイアさんを、\nオルラヴィンさんは楽しげに眺めていた。');","KWA();","NAM('オルラヴィン');","MES('あれじゃあ、せっかくのお弁当が、先になく\nなっちゃうよ。');","KWA();","EEN('label2');"] ]]
function story_3300700010008()
	setupResource(a)
	startScript(b)
end
story_3300700010008()
