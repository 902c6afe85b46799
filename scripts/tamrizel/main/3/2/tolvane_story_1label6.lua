local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('蓮司がおります。何かあれば、あの者を頼り\nなさい。');","KWA();","NAM('タムリゼル');","MES('それから、その刀。我らにとっては命の次に\n大事なものです。');","KWA();","NAM('タムリゼル');","MES('あなたにだからこそ、預けるのですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。しっかり預かります。');","KWA();","EEN('label7');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
