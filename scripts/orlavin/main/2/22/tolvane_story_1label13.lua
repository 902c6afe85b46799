local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('そう。俺も一緒に乗っていく。二人だけじゃ\n心配だからね。');","KWA();","NAM('榊');","MES('それに、君の家にいる皆さんにも、ご挨拶し\nておきたいし。');","KWA();","EEN('label14');"] ]]
function story_1100020022()
	setupResource(a)
	startScript(b)
end
story_1100020022()
