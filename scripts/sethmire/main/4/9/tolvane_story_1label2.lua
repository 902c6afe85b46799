local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('でも、やめておきます。榊さんに頼ったら、\nまた誤解されそうですし。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それに、これは私の仕事です。自分で、なん\nとかしてみます。');","KWA();","NAM('榊');","MES('……そうか。君は強いね。でも、無理だけは\nしないで。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
