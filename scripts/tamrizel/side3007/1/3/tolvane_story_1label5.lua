local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('内緒、ですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。タムリゼルさんには、特に教えられま\nせん。');","KWA();","NAM('タムリゼル');","MES('……私の名を呼んでおきながら、私には言え\nぬ夢。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そう言われると、余計に恥ずかしい……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
