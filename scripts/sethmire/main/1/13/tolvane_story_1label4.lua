local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s009_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('石けん？\u3000ああ、南蛮渡りの高いやつか。見\nたことはあるけど、触ったことはない。');","KWA();","NAM('セスマイア');","MES('俺たちなんか、川で水をかぶって終わりだっ\nたからな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ明日は、セスマイアさんもお風呂で試\nしてみてくださいね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あったかい風が気持ちよくて……なんだか\nまぶたが重くなってきた)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010013()
	setupResource(a)
	startScript(b)
end
story_1100010013()
