local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g74_s004_t1.jpg","chara/qk_04ca_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('よそ見はいけません。この人混みで見失った\nら、探し回るのは私なのですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、ごめんなさい。');","KWA();","NAM('タムリゼル');","MES('私の袖でも、つかんでいてください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(袖……。手じゃなくて、袖なんだ)');","KWA();","EEN('label16');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
