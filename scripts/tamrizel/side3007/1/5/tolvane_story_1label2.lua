local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s139_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城の花見では、握り飯と煮しめを重箱に詰め\nたものです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('煮しめ……。タムリゼルさん、作れるんです\nか？');","KWA();","NAM('タムリゼル');","MES('作り方は、厨の者のそばで見て覚えました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見て覚えたって、実際に作ったことは？');","KWA();","NAM('タムリゼル');","MES('……ありません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(正直だなあ)');","KWA();","EEN('label3');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
