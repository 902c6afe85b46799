local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME姫、僕の弁当も食べておくれよ。花\nに合わせて、桜色のおにぎりにしたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わあ、かわいい……。食べるのがもったいな\nいです。');","KWA();","NAM('オルラヴィン');","MES('遠慮しないで。君に食べてほしくて作ったん\nだから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(姫って呼ばれたの、今朝から二回目だ)');","KWA();","EEN('label9');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
