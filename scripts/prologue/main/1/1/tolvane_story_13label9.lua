local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04a_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('$OWNER');","NAR('お茶を淹れて居間に戻ると、タムリゼルさん\nは兜を外し、濡れた髪をかき上げていた。');","KWA();","NAM('タムリゼル');","MES('……中は、このようになっているのですか。\n見慣れぬものばかりですね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('全部、電気で動くものなんです。あ、このタ\nオル使ってください。');","KWA();","EEN('label10');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
