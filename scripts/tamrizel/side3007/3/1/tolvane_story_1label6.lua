local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('見えました。あの大きな桜の下です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、本当だ。セスマイアさんが手を振ってま\nす。');","KWA();","NAM('タムリゼル');","MES('人の流れを横切ります。私の袖をつかみなさ\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('袖、ですか？');","KWA();","EEN('label7');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
