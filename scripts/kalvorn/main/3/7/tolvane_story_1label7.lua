local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('そんな顔しないで。実は俺も新人の頃、あの\n人に原稿を三回続けて突き返されたんだ。');","KWA();","NAM('榊');","MES('四回目で、ようやく一言だけ褒めてもらえて\nね。');","KWA();","NAM('榊');","MES('その一言で、また次も頑張ろうって思えたん\nだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんにも、そんな時期があったんですね。');","KWA();","EEN('label8');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
